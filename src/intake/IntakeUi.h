#pragma once
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>

class batchObject;

// What adding files needs of the windows, the preferences and neighbouring
// subsystems that are wired in elsewhere. The default object shows real message
// boxes and drives the main window where it exists; the application replaces it
// (setIntakeUi) once the preferences window, the codec dispatch, the job
// starter, the recent-items menu and the terminal window are in place, and tests
// replace it to answer questions and record what was shown.
class IntakeUi
{
public:
    // The buttons of a message dialog by role.
    enum class Button { None, Action, Alternate, Cancel };

    struct Question
    {
        QString message;
        QString explanation;
        QString actionCaption;          // empty: the platform's "OK"
        QString alternateCaption;
        QString cancelCaption;          // empty: the platform's "Cancel"
        bool actionVisible = true;
        bool alternateVisible = false;
        bool cancelVisible = false;
        Button defaultButton = Button::Action; // the one Return presses
    };

    virtual ~IntakeUi() = default;

    // Dialogs
    virtual void alert(const QString &text);
    virtual Button ask(const Question &question);

    // Lets pending events run for up to ms milliseconds.
    virtual void processEvents(int ms);

    // Main window
    virtual void showStatus(const QString &text);   // status label, top bar redrawn
    virtual void armStartProcesDroppedFiles();      // one-shot 250 ms, then a run
    virtual void armTimerBugBypass() {}
    virtual void setOverDropSquare(bool) {}
    // Main window content size; a height is kept within the screen.
    virtual QSize mainWindowContentSize() const;
    virtual void resizeMainWindowContent(int width, int height);
    virtual int mainPage() const;                   // PagePanel1's page, -1 without window
    virtual void setMainPage(int page);             // at once, no fade
    // Batch list: the row becomes the only selected and the current one (and
    // the window's clicked row); its height, -1 without a list; its rows read
    // again; a repaint.
    virtual void selectBatchRow(qint64 row);
    virtual int batchListHeight() const;
    virtual void refreshBatchList();
    // Rows for the items made so far in a run that has not ended.
    virtual void showNewRows();
    virtual void repaintBatchList();

    // Preferences window
    virtual int subsAutoAddingRow() const { return 1; }
    virtual QString subsCharsetEncoding() const { return QStringLiteral("UTF-8"); }
    virtual bool showMetadataRotateMessage() const { return true; }
    virtual bool scaleWindow() const { return false; }
    virtual bool startEncodingAfterAddingFiles() const { return false; }
    // Adds an executable to the preferences' list (unchecking the others) and
    // makes it the checked row.
    virtual void addActiveFFmpegBinary(const QString &name, const QString &plainPath) {}

    // Neighbouring subsystems
    virtual void setCodecWindows(const QString &container, bool hasVideo);
    virtual void addToRecentMenu(const QString &nativePath);
    virtual void showFFmpegInfo(const QString &text);  // the information sheet, modal
    // The open dialog for an ffmpeg executable; empty when cancelled.
    virtual QString chooseFFmpegFile();
    // Adds the files kept from the command line (Properties::globalFolderItem) soon.
    virtual void armOpenDocumentTimer();
};

IntakeUi &intakeUi();
// Fills the application shell's entry that adding files owns (AppHooks).
void installIntakeAppHooks();
// Installs a replacement (null: back to the default object).
void setIntakeUi(std::shared_ptr<IntakeUi> ui);
