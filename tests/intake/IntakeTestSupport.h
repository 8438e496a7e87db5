#pragma once
#include "engine/JobStarters.h"
#include "intake/IntakeUi.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include "Printers.h"
#include "TestMedia.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

// Answers questions from a script and records what the user would have seen.
class RecordingUi : public IntakeUi
{
public:
    QStringList alerts;
    QList<Question> questions;
    std::deque<Button> answers; // taken in order; None when used up
    QStringList statuses;
    QStringList recent;
    QList<qint64> started;    // items handed to the conversion starter
    int subsRow = 0;
    QString charset = QStringLiteral("UTF-8");
    bool rotateMessage = true;
    bool autoStart = false;
    int armed = 0;
    QStringList binaries;
    QStringList infoShown;
    QString chosenFFmpeg;       // what the open dialog for an ffmpeg returns
    int documentsArmed = 0;     // kept command-line files handed back
    QList<qsizetype> rowsShown; // the batch list's size each time a run showed its rows

    void alert(const QString &text) override { alerts << text; }
    Button ask(const Question &q) override
    {
        questions << q;
        if (answers.empty())
            return Button::None;
        const Button b = answers.front();
        answers.pop_front();
        return b;
    }
    void processEvents(int) override {}
    void showStatus(const QString &text) override { statuses << text; }
    void armStartProcesDroppedFiles() override { ++armed; }
    int subsAutoAddingRow() const override { return subsRow; }
    QString subsCharsetEncoding() const override { return charset; }
    bool showMetadataRotateMessage() const override { return rotateMessage; }
    bool startEncodingAfterAddingFiles() const override { return autoStart; }
    void addToRecentMenu(const QString &path) override { recent << path; }
    void addActiveFFmpegBinary(const QString &name, const QString &path) override { binaries << name + "|" + path; }
    void showFFmpegInfo(const QString &text) override { infoShown << text; }
    QString chooseFFmpegFile() override { return chosenFFmpeg; }
    void armOpenDocumentTimer() override { ++documentsArmed; }
    void showNewRows() override { rowsShown << Properties::batchList.size(); }
};

// A clean global state with Debian's ffmpeg active, a private data folder and
// a recording UI.
struct IntakeEnv
{
    QTemporaryDir data;
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();

    IntakeEnv()
    {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        Properties::batchList.clear();
        Properties::bestanden.clear();
        Properties::selectedBatch = -1;
        Properties::DefaultBatchSettings.reset();
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        Properties::OutputPath = makeFileRef(data.path());
        Properties::CurrentEncodeContainer = QStringLiteral("MP4");
        Properties::CurrentEncodepresetName = QStringLiteral("Test");
        Properties::mouserowDrag = -1;
        setIntakeUi(ui);
        EncodeFunctions::startEncoding = [recorder = ui.get()](qint64 index) { recorder->started << index; };
    }
    ~IntakeEnv()
    {
        setIntakeUi(nullptr);
        EncodeFunctions::startEncoding = {};
        Properties::batchList.clear();
        Properties::bestanden.clear();
        Properties::DefaultBatchSettings.reset();
        Properties::FFmpegPath = FileRef();
    }
};
