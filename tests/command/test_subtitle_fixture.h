#pragma once
#include "TestItems.h"
#include "command/EncodeFunctions.h"
#include "command/SubtitleExtraction.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// One batch item at index 0, fresh scratch state, alerts collected instead of shown.
class SubtitleTest : public ::testing::Test
{
protected:
    std::shared_ptr<batchObject> item;
    QStringList alerts;

    void SetUp() override
    {
        Properties::batchList.clear();
        alerts.clear();
        item = TestItems::item(QStringLiteral("/media/source.mkv"));
        item->EncodeContainer = QStringLiteral("MKV");
        item->outputFile = makeFileRef(QStringLiteral("/media/out/movie.mp4"));
        Properties::batchList.append(item);
        EncodeFunctions::clearScratchState();
        EncodeFunctions::alertHook = [this](const QString &text) { alerts << text; };
        EncodeFunctions::extractionWaitFactory = nullptr;
        EncodeFunctions::extractionTimeoutMs = 60000;
    }

    void TearDown() override
    {
        EncodeFunctions::alertHook = nullptr;
        EncodeFunctions::extractionWaitFactory = nullptr;
        EncodeFunctions::extractionTimeoutMs = 5 * 60 * 1000;
        Properties::batchList.clear();
    }

    SubtitleRef add(const QString &type)
    {
        auto entry = std::make_shared<SubtitleObject>();
        entry->Type = type;
        item->EncodeSubtitleObjects.append(entry);
        return entry;
    }
    SubtitleRef softFile(const QString &path, const QString &language = {}, const QString &charset = QStringLiteral("Auto"))
    {
        auto entry = add(QStringLiteral("Soft"));
        entry->SoftUseExternalFile = true;
        entry->ExternalSoftSubtitleFile = makeFileRef(path);
        entry->StreamLangauge = language;
        entry->ExternalSubtitleCharEncoding = charset;
        return entry;
    }
    SubtitleRef softCopy(qint64 row)
    {
        auto entry = add(QStringLiteral("Soft"));
        entry->StreamCopy = row;
        return entry;
    }
    SubtitleRef hardFile(const QString &path)
    {
        auto entry = add(QStringLiteral("Hard"));
        entry->HardburningUseExternalFile = true;
        entry->ExternalHardburningSubtitleFile = makeFileRef(path);
        return entry;
    }
    SubtitleRef hardStream(qint64 stream)
    {
        auto entry = add(QStringLiteral("Hard"));
        entry->StreamHardBurnStreamID = stream;
        return entry;
    }
    QString compile() { return EncodeFunctions::compileSubtitleOptions(0); }
};

// Small real media shared by the tests that run ffmpeg, made once per run in
// a folder whose name needs escaping.
struct SubtitleMedia
{
    QString folder;
    QString clip;       // video + audio, 1 s
    QString srt;        // one cue, "Hello world"
    QString withSubs;   // clip + the cue as a subrip stream (0:2)
    QString probeLines; // ffmpeg's subtitle stream lines of withSubs
    bool ok = false;
};
const SubtitleMedia &subtitleMedia();
// Runs a command string the way jobs do (no shell), with FONTCONFIG_PATH set.
bool runCommand(const QString &command, QString *output = nullptr);
// ffprobe's "type:codec:language" of every stream.
QStringList streamCodecs(const QString &path);
