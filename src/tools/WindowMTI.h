#pragma once
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class batchObject;
struct MTIChoices;

// "Export to images": the choices of a movie-to-images export of the selected
// item (format, size, which frames), its start and cancel, and its progress.
// One instance, a window-modal sheet on the main window; Close destroys it, the
// end of a job only hides it, keeping the choices.
class WindowMTI : public QWidget
{
    Q_OBJECT
public:
    static WindowMTI *instance();  // made hidden on first use
    static bool exists();
    // Shows the one instance as a sheet on parent (none: a plain window).
    static void showOn(QWidget *parent);
    // Points the job's window entries (running, progress, end) at this window.
    static void installJobHooks();

    QLabel *StaticText212 = nullptr;
    QLabel *StaticText2121 = nullptr;
    QLabel *StaticText21211 = nullptr;
    QComboBox *imageFormat = nullptr;
    QComboBox *imageResolution = nullptr;
    QComboBox *imageFrames = nullptr;
    QPushButton *imageStartButton = nullptr;   // "Extract", "Cancel" while running
    QPushButton *imageStartButton1 = nullptr;  // Close
    QLineEdit *imagesWidth = nullptr;
    QLineEdit *imagesHeight = nullptr;
    QLineEdit *imagesFramesSecs = nullptr;
    QWidget *Canvas1 = nullptr;
    QProgressBar *MTIProgressBar = nullptr;

    void imageResolution_Change();
    void imageStartButton_Action();
    void imageStartButton1_Action();
    void imagesFramesSecs_LostFocus();

    // The job's reports.
    void showRunning();
    void showProgress(qint64 maximum, qint64 value);
    void showEnded(bool cancelled);

    // The frame value as it goes to the job: empty, no number or below 1 gives "1",
    // anything else stays as typed.
    static QString normalisedFrames(const QString &text);
    // A width or height the window passes on: a whole number from 16 to 16384.
    static bool sizeAccepted(const QString &text);
    // The heading's left edge on a canvas: half the canvas less half the text, truncated.
    static int headingLeft(double canvasWidth, double textWidth);
    // What the controls ask of the job.
    MTIChoices choices() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowMTI();
    std::weak_ptr<batchObject> m_running;  // the item of the job this window started
};
