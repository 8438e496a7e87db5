#pragma once
#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class batchObject;

// Shows a job's final-pass ffmpeg arguments before it starts: Run keeps the
// edited text in the item, Cancel abandons the job, Revert brings back the
// text as built. Modal; a fresh window for every opening.
class WindowFFMPGLineEdit : public QDialog
{
    Q_OBJECT
public:
    explicit WindowFFMPGLineEdit(QWidget *parent = nullptr);

    QPlainTextEdit *FFmpegCommandLineText = nullptr;
    QPushButton *PushButton1 = nullptr;  // Cancel
    QPushButton *PushButton4 = nullptr;  // Revert, shown at the first key
    QPushButton *PushButton5 = nullptr;  // Run
    QLabel *refusal = nullptr;           // why Run kept the window open
    qint64 batchnumber = -1;

    // Loads the item at index; false when there is none.
    bool load(qint64 index);
    // Why the text cannot run as ffmpeg's arguments, or empty when it can.
    static QString refusalOf(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void run();
    void cancel();
    std::weak_ptr<batchObject> m_item;
};
