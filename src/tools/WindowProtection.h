#pragma once
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The console output of a job that failed. A new window for every failure,
// shown non-modally; OK closes (and deletes) it.
class WindowProtection : public QWidget
{
    Q_OBJECT
public:
    explicit WindowProtection(QWidget *parent = nullptr);

    QPlainTextEdit *ffmpegErrorTxt = nullptr;
    QPushButton *PushButton1 = nullptr;

    // A new window holding the output, shown at once.
    static WindowProtection *showOutput(const QString &output);
};
