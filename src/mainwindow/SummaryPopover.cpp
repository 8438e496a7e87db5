#include "mainwindow/SummaryPopover.h"

#include <QLabel>
#include <QPainter>

SummaryPopover::SummaryPopover(QWidget *parent) : QWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("SummaryPopover"));
    setAttribute(Qt::WA_DeleteOnClose);
}

QLabel *SummaryPopover::setSummary(const QString &text, int fieldWidth, int fieldHeight)
{
    delete m_field;
    m_field = new QLabel(this);
    m_field->setObjectName(QStringLiteral("PopupTextFieldMBS"));
    m_field->setTextFormat(Qt::PlainText);
    m_field->setText(text);
    m_field->setTextInteractionFlags(Qt::NoTextInteraction);
    m_field->setAutoFillBackground(false);
    m_field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = m_field->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    m_field->setPalette(p);
    m_field->setGeometry(10, 10, fieldWidth, fieldHeight);
    resize(fieldWidth, fieldHeight + 20);
    return m_field;
}

void SummaryPopover::showBelow(const QPoint &globalAnchor)
{
    move(globalAnchor.x() - width() / 2, globalAnchor.y() + 1);
    show();
}

void SummaryPopover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(236, 236, 236));
    p.setPen(QColor(180, 180, 180));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
