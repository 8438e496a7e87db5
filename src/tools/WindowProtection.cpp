#include "tools/WindowProtection.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/EngineText.h"
#include "tools/WindowKeys.h"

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
    ffmpegErrorTxt->setFrameShape(QFrame::NoFrame);
    ffmpegErrorTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ffmpegErrorTxt->setTabChangesFocus(true);
    ffmpegErrorTxt->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #E8E8E8; color: #000000; }"));
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    pressOnReturn(this, PushButton1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PushButton1);
    buttons->setContentsMargins(0, 0, 20, 0);
    auto *layout = new QVBoxLayout(this);
    // The text reaches the right edge; the button keeps 20 points to it.
    layout->setContentsMargins(20, 5, 0, 15);
    layout->addWidget(ffmpegErrorTxt);
    layout->addLayout(buttons);
}

WindowProtection *WindowProtection::showOutput(const QString &output)
{
    auto *w = new WindowProtection;
    w->ffmpegErrorTxt->setPlainText(EngineText::errorLinesFirst(output));
    w->show();
    return w;
}
