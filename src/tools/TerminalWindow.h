#pragma once
#include <QWidget>

class QPlainTextEdit;

// The console output of one batch item: made hidden with the item, titled with
// the output's name at each job start, its text replaced by the job's timers.
// Closing only hides it; the item's removal deletes it.
class TerminalWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TerminalWindow(QWidget *parent = nullptr);

    QPlainTextEdit *TerminalScreen = nullptr;
    qint64 TerminalBatchNumber = 0;

    // Replaces the whole text, keeping the end in view.
    void setText(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
};
