#pragma once
#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

// The install guide shown at start-up while no ffmpeg executable is set: a
// frameless, see-through dark panel, moved by dragging its background and
// dismissed by "Got It !", Escape or its close picture.
class WindowHowToInstall : public QDialog
{
    Q_OBJECT
public:
    WindowHowToInstall();

    // The page both links open.
    static inline QString DownloadPageAddress = QStringLiteral("https://ffmpeg.org/download.html#build-linux");
    // Where the guide's top-left corner goes: across the middle of the screen,
    // 80 points above its centre, kept inside the available area.
    static QPoint placeOn(const QRect &screen, const QRect &available);

    QPushButton *PushButton1 = nullptr;  // "Got It !"
    QLabel *Label6 = nullptr;            // "Compile"
    QLabel *Label8 = nullptr;            // "Download"
    QWidget *Canvas2 = nullptr;          // the close picture

    // Makes the main window visible again and closes the guide.
    void dismiss();
    bool dismissed() const { return m_dismissed; }
    void reject() override;  // Escape

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint m_dragOffset;
    bool m_dismissed = false;
};
