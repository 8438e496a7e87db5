#include "codecs/ContainerRules.h"
#include "command/BuildInputs.h"
#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "model/Capabilities.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"

#include <QDir>

namespace EncodeFunctions {

namespace {

enum class Mode { Normal, Preview, ComplexFilterMerge, ConcatMerge, MakeISO, ITM };

bool parseMode(const QString &text, Mode *mode)
{
    static const std::pair<const char *, Mode> modes[] = {
        {"", Mode::Normal},
        {"Preview", Mode::Preview},
        {"ComplexFilterMerge", Mode::ComplexFilterMerge},
        {"ConcatMerge", Mode::ConcatMerge},
        {"MakeISO", Mode::MakeISO},
        {"ITM", Mode::ITM},
    };
    for (const auto &[name, value] : modes) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *mode = value;
            return true;
        }
    }
    return false;
}

bool isOperatorChar(QChar c)
{
    return c == u';' || c == u'|' || c == u'&' || c == u'>' || c == u'<' || c == u'`' || c == u'(' || c == u')'
        || c == u'$';
}

// Marks every shell operator character of a typed option text as literal, so
// the command splitter reads it as part of a word: quotes and backslashes keep
// their grouping, nothing else of the shell applies. Line breaks are blanks.
QString literalOperators(const QString &typed)
{
    enum { Plain, Single, Double } state = Plain;
    QString out;
    const qsizetype n = typed.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = typed.at(i);
        if (state != Single && c == u'\\' && i + 1 < n) {
            out += c;
            out += typed.at(++i);
            continue;
        }
        if (c == u'\r' || c == u'\n')
            c = u' ';
        switch (state) {
        case Plain:
            if (c == u'\'')
                state = Single;
            else if (c == u'"')
                state = Double;
            else if (isOperatorChar(c))
                out += u'\\';
            break;
        case Single:
            if (c == u'\'')
                state = Plain;
            break;
        case Double:
            if (c == u'"')
                state = Plain;
            else if (c == u'`' || c == u'$')
                out += u'\\';
            break;
        }
        out += c;
    }
    return out;
}

QString twoDigits(int value)
{
    return Format(value, QStringLiteral("00"));
}

// The pass statistics lie in a folder of this job alone.
QString passLogPrefix(const QString &jobFolder, const FileRef &output)
{
    return shellPath(jobFolder + u'/' + passLogName(output->name()));
}

enum class Pass { One, First, Middle, Final };

QString joinLine(const BuildSections &s, Pass pass, const QString &passText, const QString &end)
{
    const bool withAudio = pass == Pass::One || pass == Pass::Final;
    return s.customDecode + preOptionSection + TrimSSValue + s.mainInput + ExtraInputFiles + passText + s.mapping
        + (withAudio ? s.audio : QString()) + videoSection + s.subtitle + s.general + s.advanced + s.container
        + s.audioFilter + s.videoFilter + s.metadata + s.customEncode + TrimTValue + end;
}

void setLines(batchObject &item, const QString &line, const QString &pass1, const QString &pass3)
{
    item.encode_FFmpegCommandLine = line;
    item.encode_FFmpegCommandLinePass1 = pass1;
    item.encode_FFmpegCommandLinePass3 = pass3;
}

} // namespace

QString passLogName(const QString &outputName)
{
    constexpr qsizetype maxNameBytes = 100;
    return QStringLiteral("morvane_")
        + QString::fromLatin1(outputName.toUtf8().left(maxNameBytes).toHex().toUpper());
}

QString customOptionWords(const QString &typed, bool *ok)
{
    *ok = true;
    if (typed.trimmed().isEmpty())
        return {};
    // A leading word of our own keeps "export" from being read as an environment.
    const CommandWords split = splitCommandWords(QStringLiteral("options ") + literalOperators(typed));
    if (!split.ok) {
        *ok = false;
        return {};
    }
    QString out;
    for (qsizetype i = 1; i < split.words.size(); ++i)
        out += u' ' + shellPath(split.words.at(i));
    return out;
}

void foldSideTexts(qint64 index, BuildSections &s, const FileRef &output, bool concatMerge, bool muteAudio)
{
    const auto &item = Properties::batchList.at(index);
    if (!SubtitleHardBurningFilterText.isEmpty()) {
        if (!s.videoFilter.isEmpty())
            s.videoFilter += u',' + SubtitleHardBurningFilterText + QStringLiteral(" -sn");
        else
            s.videoFilter = QStringLiteral(" -vf ") + SubtitleHardBurningFilterText + QStringLiteral(" -sn");
    }
    if (!OverlayHardburningSubtitles.isEmpty()) {
        isOverlayHardburningSubtitles = true;
        s.videoFilter += OverlayHardburningSubtitles + QStringLiteral(" -sn");
    }
    if (item->EncodeSubtitleObjects.isEmpty() && !item->EncodeGeneralObject.at(0)->EncodeOption_AllwayAllStream
        && !concatMerge)
        s.videoFilter += QStringLiteral(" -sn");
    s.videoFilter += addLaterText;
    if (item->EncodeAudioSplitChannels)
        s.extraOutputs = SplitAudioChannelsCommandline(index, output);
    if (!AudioSeperateFileText.isEmpty())
        s.extraOutputs = AudioSeperateFileText;
    // The frame-pack graph names its second picture as input 1.
    if (!FramePackSecondInputFile.isEmpty())
        ExtraInputFiles = QStringLiteral(" -i ") + shellPath(FramePackSecondInputFile);
    if (muteAudio)
        s.audio = QStringLiteral(" -an");
    item->StatusOutputFileText = output->shellPath();
    if (isOverlayHardburningSubtitles)
        s.mapping.clear();
}

bool createCommandLine(qint64 index, const QString &mode)
{
    return createCommandLine(index, mode, nullptr);
}

bool createCommandLine(qint64 index, const QString &modeText, QString *message)
{
    if (message)
        message->clear();
    auto refuse = [&](const QString &why) {
        if (message)
            *message = why;
        return false;
    };
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return refuse(QStringLiteral("There is no batch item %1 to build a command for.").arg(index));
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    // Whatever stops this build, no line of an earlier build is run instead.
    setLines(*item, {}, {}, {});

    Mode mode = Mode::Normal;
    if (!parseMode(modeText, &mode))
        return refuse(QStringLiteral("Unknown command mode \"%1\".").arg(modeText));
    if (item->EncodeGeneralObject.isEmpty() || !item->EncodeGeneralObject.at(0) || !item->sourcePath)
        return refuse(QStringLiteral("The item has no source or no general settings; no command was built."));
    const auto general = item->EncodeGeneralObject.at(0);
    const qint64 passes = general->EncodeOption_XPassEncoding;
    const bool singleLine = mode == Mode::MakeISO || mode == Mode::ITM;
    if (!singleLine && (passes < 0 || passes > 2))
        return refuse(QStringLiteral("The pass setting %1 is not one, two or three passes; no command was built.")
                          .arg(passes));

    BuildSections s;
    bool decodeOk = false;
    bool encodeOk = false;
    s.customDecode = customOptionWords(general->EncodeOption_Customdecodeoptions, &decodeOk);
    s.customEncode = customOptionWords(general->EncodeOption_CustomEncodeoptions, &encodeOk);
    if (!decodeOk || !encodeOk)
        return refuse(QStringLiteral("The custom %1 options have an unclosed quote or a lone backslash; "
                                     "no command was built.")
                          .arg(decodeOk ? QStringLiteral("encode") : QStringLiteral("decode")));

    clearScratchState();
    // The encoder choices and refusals read the active ffmpeg's capability flags.
    Capabilities::refresh();

    FileRef output = createOutputFile(item->sourcePath, index);
    if (!output)
        return refuse(QStringLiteral("Every output file name for \"%1\" is already taken; no command was built.")
                          .arg(item->sourcePath->name()));
    item->outputFile = output;
    // A missing output folder (no ~/Videos on a fresh account) would fail every
    // job inside ffmpeg; it is made here, or the job is refused before it starts.
    if (mode != Mode::Preview) {
        const QString folder = output->parent() ? output->parent()->nativePath() : QString();
        if (!folder.isEmpty() && !QDir().mkpath(folder))
            return refuse(QStringLiteral("The output folder \"%1\" does not exist and could not be created; "
                                         "no command was built.")
                              .arg(folder));
    }

    // A preview is written into a folder of its own, never over the real output.
    if (mode == Mode::Preview) {
        const QString folder = SpecialFolders::makeJobFolder();
        if (folder.isEmpty())
            return refuse(QStringLiteral("The temporary folder for the preview could not be made."));
        output = makeFileRef(folder)->child(output->name());
        item->outputPreviewFile = output;
    }

    item->checkCropDetectSize = false;
    s.mainInput = QStringLiteral(" -i ") + item->sourcePath->shellPath();

    videoSection = compileVideoOptions(index);
    s.mapping = compileMapping(index);
    s.audio = compileAudioOptions(index);
    s.general = compileGeneralOptions(index);
    s.advanced = compileAdvancedOptions(index);
    s.metadata = compileMetadataOptions(index);
    s.container = compileMiscOptions(index);
    s.subtitle = compileSubtitleOptions(index);
    // Both filter compilers append their status names to this one text.
    item->StatusFilterText.clear();
    s.audioFilter = compileAudioFilterOptions(index);
    s.videoFilter = compileVideoFilterOptions(index);

    ExtraInputFiles += compileChapter(index);
    compileTrimming(index);
    setCodecWindows::RuleBuild ruled{*item, videoSection, s.audio,
                                     ScreenSizeBuffer.startsWith(QLatin1String(" -s ")) ? ScreenSizeBuffer.mid(4) : QString(),
                                     mode == Mode::Normal || mode == Mode::Preview || mode == Mode::MakeISO};
    setCodecWindows::applyContainerRules(ruled);
    if (!buildRefusal.isEmpty())
        return refuse(buildRefusal);

    switch (mode) {
    case Mode::Preview:
        TrimSSValue = QStringLiteral(" -ss ") + twoDigits(previewParameters.startHour) + u':'
            + twoDigits(previewParameters.startMinute) + u':' + twoDigits(previewParameters.startSecond);
        TrimTValue = QStringLiteral(" -t ") + shellPath(previewParameters.lengthText);
        s.advanced = Replace(s.advanced, QStringLiteral(" -copyts"), QString());
        break;
    case Mode::ComplexFilterMerge:
        applyComplexFilterMerge(s);
        break;
    case Mode::ConcatMerge: {
        QString why;
        if (!applyConcatMerge(index, s, &why))
            return refuse(why);
        break;
    }
    case Mode::ITM:
        applyImagesToMovie(s);
        break;
    case Mode::Normal:
    case Mode::MakeISO:
        break;
    }

    foldSideTexts(index, s, output, mode == Mode::ConcatMerge, mode == Mode::Preview && previewParameters.muteAudio);

    const QString outputEnd = QStringLiteral(" -y ") + output->shellPath();
    if (mode == Mode::MakeISO) {
        // The disc-image worker puts each source's input in place of the marker
        // and each part's output after " -y ".
        BuildSections iso = s;
        iso.mainInput = QStringLiteral("***inputfileString***");
        setLines(*item, joinLine(iso, Pass::One, {}, QStringLiteral(" -y ")), {}, {});
    } else if (mode == Mode::ITM) {
        setLines(*item, joinLine(s, Pass::One, {}, outputEnd), {}, {});
    } else if (passes == 0) {
        setLines(*item, joinLine(s, Pass::One, {}, outputEnd + s.extraOutputs), {}, {});
    } else {
        const QString jobFolder = SpecialFolders::makeJobFolder();
        if (jobFolder.isEmpty())
            return refuse(QStringLiteral("The temporary folder for the pass statistics could not be made."));
        const QString prefix = passLogPrefix(jobFolder, output);
        const QString discard = QStringLiteral(" -f rawvideo -y /dev/null");
        const QString first = joinLine(
            s, Pass::First, QStringLiteral(" -pass 1 -passlogfile ") + prefix + QStringLiteral(" -fastfirstpass 1 -an"),
            discard);
        const QString middle = passes == 2
            ? joinLine(s, Pass::Middle, QStringLiteral(" -pass 3 -passlogfile ") + prefix + QStringLiteral(" -an"), discard)
            : QString();
        const QString final =
            joinLine(s, Pass::Final, QStringLiteral(" -pass 2 -passlogfile ") + prefix, outputEnd + s.extraOutputs);
        setLines(*item, final, first, middle);
    }

    item->StatusOutputText = output->nativePath();
    return true;
}

} // namespace EncodeFunctions
