#include "tools/WindowProtection.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

WindowProtection::WindowProtection(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WindowProtection"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FFmpeg Error Log"));
    resize(518, 286);
    setMinimumSize(64, 64);
    ffmpegErrorTxt = new QPlainTextEdit(this);
    ffmpegErrorTxt->setObjectName(QStringLiteral("ffmpegErrorTxt"));
    ffmpegErrorTxt->setReadOnly(true);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PushButton1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 5, 20, 15);
    layout->addWidget(ffmpegErrorTxt);
    layout->addLayout(buttons);
}

WindowProtection *WindowProtection::showOutput(const QString &output)
{
    auto *w = new WindowProtection;
    w->ffmpegErrorTxt->setPlainText(output);
    w->show();
    return w;
}
