#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// Tells the user no ffmpeg executable is set, with links to where one can be
// had. One instance, modeless; OK closes and destroys it.
class NoFFmpegWindow : public QWidget
{
    Q_OBJECT
public:
    static NoFFmpegWindow *instance();  // built and shown when none is open
    static bool exists();
    // Brings the one window to the front.
    static void showWindow();

    QWidget *Canvas1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *PushButton2 = nullptr;

    // Opens a web address in the browser; only https addresses are opened.
    static bool openPage(const QString &address);

signals:
    void linkOpened(const QString &address);  // for tests

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoFFmpegWindow();
};

// The report on the active ffmpeg ("-version" or "-codecs" output, or why it
// cannot be used), window-modal on the main window. Command+W, OK and Return close it.
class FFmpegInfoSheet : public QWidget
{
    Q_OBJECT
public:
    static FFmpegInfoSheet *instance();  // a fresh, hidden sheet when none is open
    static bool exists();
    // Fills a sheet with text and presents it on parent.
    static void present(const QString &text, QWidget *parent);

    QPushButton *PushButton1 = nullptr;
    QLabel *Label1 = nullptr;
    class QPlainTextEdit *FFmpegInfoScreen = nullptr;

private:
    FFmpegInfoSheet();
};
