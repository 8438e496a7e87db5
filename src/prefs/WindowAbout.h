#pragma once
#include <QWidget>

class QLabel;

// The About window: icon, name, version, credit and the ffmpeg trademark
// notice. One instance, made hidden on first use; closing only hides it.
class WindowAbout : public QWidget
{
    Q_OBJECT
public:
    static WindowAbout *instance();
    static bool exists();

    QWidget *Canvas1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;  // "Version " + the application's version
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

    // Hides the window and keeps it (false) unless the application quits (true).
    bool Event_CancelClose(bool appQuitting);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowAbout();
};
