#include "tools/TimeSelector.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    const auto make = [this](Qt::ArrowType arrow, int y) {
        auto *b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(0, y, 13, 11);
        b->setAutoRaise(true);
        return b;
    };
    up = make(Qt::UpArrow, 0);
    down = make(Qt::DownArrow, 12);
    connect(up, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(down, &QToolButton::clicked, this, &UpDownArrows::Down);
}

TimeSelector::TimeSelector(QWidget *parent) : QWidget(parent)
{
    resize(177, 36);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    const auto field = [this](int x, const char *name) {
        auto *e = new QLineEdit(QStringLiteral("00"), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(x, 0, 36, 30);
        e->setReadOnly(true);
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        QFont f = e->font();
        f.setPixelSize(24);
        f.setWeight(QFont::Light);
        e->setFont(f);
        e->setStyleSheet(QStringLiteral("background: transparent; color: #FFFFFF;"));
        e->installEventFilter(this);
        return e;
    };
    Hours = field(3, "Hours");
    Minutes = field(44, "Minutes");
    Seconds = field(84, "Seconds");
    UpDownArrows1 = new UpDownArrows(this);
    UpDownArrows1->setGeometry(163, 5, 13, 23);
    Frames = field(123, "Frames");
    Frames->setStyleSheet(QStringLiteral("background: transparent; color: #AAAAAA;"));
    const auto label = [this](int x, int y, int w, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setGeometry(x, y, w, 20);
        l->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    };
    label(78, 4, 6, ":");
    label(118, 8, 10, ".");
    label(38, 4, 6, ":");
    m_fields = {Hours, Minutes, Seconds, Frames};
    connect(UpDownArrows1, &UpDownArrows::Up, this, [this] { stepBy(1); });
    connect(UpDownArrows1, &UpDownArrows::Down, this, [this] { stepBy(-1); });
    mirror();
}

void TimeSelector::mirror()
{
    for (int f = 0; f < 4; ++f)
        if (m_fields[f]->text() != m_core.fields[f])
            m_fields[f]->setText(m_core.fields[f]);
}

void TimeSelector::setCurDate(TimeValue value)
{
    m_core.setCurDate(value);
    mirror();
}

void TimeSelector::setCurDatePadded(TimeValue value)
{
    m_core.setCurDate(value);
    m_core.write(SelectorCore::Seconds, twoDigits(QString::number(value.second())));
    m_core.write(SelectorCore::Minutes, twoDigits(QString::number(value.minute())));
    m_core.write(SelectorCore::Hours, twoDigits(QString::number(value.hour())));
    mirror();
}

void TimeSelector::setFrame(qint64 frame)
{
    m_core.setFrame(frame);
    mirror();
}

void TimeSelector::writeField(int field, const QString &text)
{
    m_core.write(field, text);
    mirror();
}

void TimeSelector::updateData()
{
    m_core.updateData();
    markChosen();
}

void TimeSelector::markChosen()
{
    for (int f = 0; f < 4; ++f)
        m_fields[f]->setStyleSheet(m_core.SelectedBox == f + 1
                                       ? QStringLiteral("background: transparent; color: #FF6666;")
                                       : QStringLiteral("background: transparent; color: #FDFBFF;"));
    mirror();
}

void TimeSelector::stepBy(int delta)
{
    if (!m_core.step(delta))
        return;
    markChosen();
    emit Changed(this);
}

bool TimeSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int f = 0; f < 4; ++f)
            if (watched == m_fields[f]) {
                m_core.SelectedBox = f + 1;
                updateData();
            }
    }
    return QWidget::eventFilter(watched, event);
}
