#include "command/SubtitleOptions.h"
#include "command/EncodeFunctions.h"
#include "command/FontConfig.h"
#include "command/SubtitleExtraction.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"
#include "text/Translations.h"

#include <stdexcept>

namespace EncodeFunctions {
namespace {

bool same(const QString &text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool has(const QString &text, const char *part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

QString escaped(const QString &text, QStringView specials)
{
    QString out;
    out.reserve(text.size() + 8);
    // Blanks at either end are trimmed by ffmpeg's tokenizer unless escaped.
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    qsizetype last = text.size() - 1;
    while (last >= first && text[last].isSpace())
        --last;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (specials.contains(c) || i < first || i > last)
            out += u'\\';
        out += c;
    }
    return out;
}

// Filter-graph level single quotes: everything inside is literal, a quote of
// the text closes them for one escaped quote.
QString graphQuoted(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// A text for the option list of a filter that sits in a graph.
QString filterValue(const QString &text) { return filterGraphEscaped(filterOptionEscaped(text)); }

struct Row
{
    const char *container;
    const char *codec; // nullptr: refused
};

enum class SoftKind { Codec, RefusedMov, Refused };

struct SoftCodec
{
    SoftKind kind = SoftKind::Refused;
    QString codec;
};

// Image subtitle files are told by their name alone.
bool isImageSubtitleFile(const QString &fileName)
{
    return has(fileName, ".sub") || has(fileName, ".mks");
}

SoftCodec externalSoftCodec(const QString &container, const QString &fileName)
{
    static const Row imageRows[] = {{"MOV", nullptr}, {"MP4", "dvd_subtitle"}, {"MKV", "dvd_subtitle"},
                                    {"VOB", "dvd_subtitle"}};
    static const Row textRows[] = {{"MKV", "srt"}, {"MOV", "mov_text"}, {"MP4", "mov_text"}};
    // Containers the rows above do not name: a codec they carry, or a refusal.
    static const Row otherImageRows[] = {{"MPEG PS", "dvd_subtitle"}, {"MPEG TS", "dvb_subtitle"}};
    static const Row otherTextRows[] = {{"WEBM", "webvtt"}, {"3GP", "mov_text"}};

    const bool image = isImageSubtitleFile(fileName);
    SoftCodec result;
    const auto walk = [&](const auto &rows) {
        for (const Row &row : rows) {
            if (!has(container, row.container))
                continue;
            if (!row.codec) {
                result = {SoftKind::RefusedMov, {}};
                return;
            }
            result = {SoftKind::Codec, QString::fromLatin1(row.codec)};
        }
    };
    if (image)
        walk(imageRows);
    else
        walk(textRows);
    if (result.kind == SoftKind::Refused) {
        if (image)
            walk(otherImageRows);
        else
            walk(otherTextRows);
    }
    return result;
}

QString copiedCodec(const QString &container, const QString &line, qint64 counter)
{
    QString codec;
    if (has(container, "MKV"))
        codec = QStringLiteral("srt");
    if (has(container, "MOV"))
        codec = QStringLiteral("mov_text");
    if (has(container, "MP4"))
        codec = QStringLiteral("mov_text");
    if (has(line, "dvd_sub"))
        codec = QStringLiteral("dvd_subtitle");
    if (has(line, "dvb_sub"))
        codec = counter == 0 && has(container, "MPEG TS") ? QStringLiteral("dvb_subtitle") : QStringLiteral("dvd_subtitle");
    if (has(line, "pgs")) {
        codec = QStringLiteral("dvd_subtitle");
        if (has(container, "MKV"))
            codec = QStringLiteral("copy");
    }
    return codec.isEmpty() ? QStringLiteral("copy") : codec;
}

QString codecOption(qint64 counter, const QString &codec)
{
    return counter == 0 ? QStringLiteral(" -c:s ") + codec
                        : QStringLiteral(" -c:s:") + QString::number(counter) + u' ' + codec;
}

// Line n (from 0) of a probe text; "" outside it.
QString probeLine(const QString &probe, qint64 n)
{
    const QStringList lines = SplitLines(probe);
    return n >= 0 && n < lines.size() ? lines.at(n) : QString();
}

// Blue, green and red as two upper-case digits each.
QString colourDigits(Color24 colour)
{
    const auto two = [](qint64 v) { return QString::number(v & 0xFF, 16).toUpper().rightJustified(2, u'0'); };
    return two(colour) + two(colour >> 8) + two(colour >> 16);
}

QString subtitlesFilterHead(const QString &nativePath)
{
    return QStringLiteral("subtitles=") + shellDoubleQuoted(filterValue(nativePath));
}

void appendCharsetEncoding(const SubtitleObject &entry)
{
    if (entry.CharsetEncoding.isEmpty() || same(entry.CharsetEncoding, "Auto"))
        return;
    SubtitleHardBurningFilterText += QStringLiteral(":charenc=") + shellPath(filterValue(entry.CharsetEncoding.toLower()));
}

void appendForceStyle(SubtitleObject &entry, const QString &defaultFontSize, const QString &primaryColourPrefix,
                      bool withBackground)
{
    if (entry.HardburnForceFont.isEmpty())
        entry.HardburnForceFont = QStringLiteral("Arial");
    if (entry.HardburnForceSize.isEmpty())
        entry.HardburnForceSize = defaultFontSize;
    if (entry.HardburnForceColor == 0)
        entry.HardburnForceColor = kColorWhite;
    // Font and size are typed or preset-borne: escaped for the option list;
    // the graph level is covered by the quotes around the whole style.
    QString style = QStringLiteral("FontName=") + filterOptionEscaped(entry.HardburnForceFont)
        + QStringLiteral(",Fontsize=") + filterOptionEscaped(entry.HardburnForceSize) + primaryColourPrefix
        + colourDigits(entry.HardburnForceColor);
    if (withBackground && entry.HardburningForceBackground)
        style += QStringLiteral(",BorderStyle=4,BackColour=&H")
            + QString::number(entry.HardburnForceTransparency, 16).toUpper()
            + colourDigits(entry.HardburnForceOutlineColor);
    SubtitleHardBurningFilterText += QStringLiteral(":force_style=") + shellDoubleQuoted(graphQuoted(style));
}

// The running values of one compile, shared by every entry's branch.
struct Compile
{
    qint64 index;
    batchObject &item;
    QString section;
    QString codec;
    qint64 counter = 0;
    QString inputsAtStart; // external audio inputs of the audio section
};

// False when the soft subtitles are refused and the compile must end.
bool softExternal(Compile &c, const SubtitleObject &entry)
{
    if (!entry.ExternalSoftSubtitleFile) {
        showAlert(QStringLiteral("No Subtitle file selected."));
        return true;
    }
    const QString name = entry.ExternalSoftSubtitleFile->name();
    const SoftCodec choice = externalSoftCodec(c.item.EncodeContainer, name);
    if (choice.kind != SoftKind::Codec) {
        if (choice.kind == SoftKind::RefusedMov)
            showAlert(QStringLiteral("The selected subtitle file cannot be used in MOV containers.\n\n"
                                     "Try using a MP4 container instead\nSubtitles are now ignored."));
        else
            showAlert(QStringLiteral("The selected subtitle file cannot be used in %1 containers.\n\n"
                                     "Subtitles are now ignored.")
                          .arg(c.item.EncodeContainer));
        return false;
    }
    c.codec = choice.codec;
    c.section += codecOption(c.counter, c.codec);
    if (!same(entry.ExternalSubtitleCharEncoding, "Auto"))
        ExtraInputFiles += QStringLiteral(" -sub_charenc ") + shellPath(entry.ExternalSubtitleCharEncoding);
    ExtraInputFiles += QStringLiteral(" -i ") + entry.ExternalSoftSubtitleFile->shellPath();
    ++c.counter;

    const QString &language = entry.StreamLangauge;
    if (!language.isEmpty() && language.compare(Translations::Option_Default(), Qt::CaseInsensitive) != 0) {
        const qsizetype bracket = language.indexOf(u'[');
        const QString code = bracket < 0 ? language.left(3) : language.mid(bracket + 1, 3);
        c.section += QStringLiteral(" -metadata:s:s:") + QString::number(c.counter - 1) + QStringLiteral(" language=")
            + shellPath(code);
    }
    c.item.StatusSubtitlesText += QStringLiteral("Soft Subtitles ") + name;
    return true;
}

void softCopy(Compile &c, const SubtitleObject &entry)
{
    const QString line = entry.StreamCopy >= 1 ? probeLine(c.item.SubtitlesStreams, entry.StreamCopy - 1) : QString();
    c.codec = copiedCodec(c.item.EncodeContainer, line, c.counter);
    c.section += QStringLiteral(" -map_metadata 0") + codecOption(c.counter, c.codec);
    ++c.counter;
    c.item.StatusSubtitlesText += QStringLiteral("Copy Subtitles");
}

void hardExternal(Compile &c, SubtitleObject &entry)
{
    if (!entry.ExternalHardburningSubtitleFile) {
        showAlert(QStringLiteral("No external subtitle file selected.\n\nHardburning subitles will be skipped."));
        return;
    }
    SubtitleHardBurningFilterText = subtitlesFilterHead(entry.ExternalHardburningSubtitleFile->nativePath());
    appendCharsetEncoding(entry);
    if (entry.HardburnForceStyle)
        appendForceStyle(entry, QStringLiteral("20"), QStringLiteral(",PrimaryColour=&H00"), true);
    c.item.StatusSubtitlesText += QStringLiteral("Hardburn External Subtitles");
}

void hardEmbeddedImage(Compile &c, const SubtitleObject &entry)
{
    const QString sub = QString::number(entry.StreamHardBurnStreamID);
    QString graph;
    if (entry.HardburningScaler) {
        QString size = Replace(ScreenSizeBuffer, QStringLiteral(" -s "), QString());
        size = Replace(size, QStringLiteral("x"), QStringLiteral(":"));
        if (size.isEmpty())
            // No output size in this build: bring the subtitle pictures to the video's own size.
            graph = QStringLiteral("[0:s:") + sub + QStringLiteral("][0:v]scale2ref[sub][video];[video][sub]overlay[out]");
        else
            graph = QStringLiteral("[0:v]scale=") + size + QStringLiteral("[video];[0:s:") + sub + QStringLiteral("]scale=")
                + size + QStringLiteral("[sub];[video][sub]overlay[out]");
    } else {
        graph = QStringLiteral("[0:v][0:s:") + sub + QStringLiteral("]overlay[out]");
    }
    // The graph replaces the builder's maps, so audio taken from an external
    // file is mapped from that file's input (they follow the source in order).
    QString audioMaps;
    qint64 externalInput = 0;
    for (const auto &audio : c.item.EncodeAudioStreamsObjects) {
        const qint64 input = audio->ExternalFile ? ++externalInput : 0;
        audioMaps += QStringLiteral(" -map ") + QString::number(input) + QStringLiteral(":a:")
            + QString::number(audio->streamID);
    }
    OverlayHardburningSubtitles = QStringLiteral(" -filter_complex ") + shellDoubleQuoted(graph)
        + QStringLiteral(" -map [out] ") + audioMaps;
    c.item.StatusSubtitlesText += QStringLiteral("Hardburn Embedded Subtitles");
}

void hardEmbeddedText(Compile &c, SubtitleObject &entry, qint64 position)
{
    if (!c.item.sourcePath)
        throw std::runtime_error("The item has no source file.");
    const ExtractionOutcome outcome = runSubtitleExtraction(c.item.sourcePath->shellPath(), c.index, position);
    if (outcome != ExtractionOutcome::Written) {
        if (outcome == ExtractionOutcome::Failed)
            showAlert(QStringLiteral("Error reading subtitles.\n\nThe embedded subtitle format (probably image "
                                     "subtitles) is not suitable for hardburn subtitles.\nMorvane will skip "
                                     "hardburning subtitles."));
        else
            showAlert(QStringLiteral("Reading the embedded subtitles was %1.\n\nMorvane will skip hardburning subtitles.")
                          .arg(outcome == ExtractionOutcome::Canceled ? QStringLiteral("canceled")
                                                                      : QStringLiteral("stopped: it took too long")));
        return;
    }
    SubtitleHardBurningFilterText = subtitlesFilterHead(subtitleExtractionFile(c.item));
    appendCharsetEncoding(entry);
    if (entry.HardburnForceStyle)
        appendForceStyle(entry, QStringLiteral("16"), QStringLiteral(",PrimaryColour=&H"), false);
    c.item.StatusSubtitlesText += QStringLiteral("Hardburn Embedded Subtitles ") + c.item.sourcePath->name();
}

} // namespace

QString filterOptionEscaped(const QString &text) { return escaped(text, u"\\':="); }

QString filterGraphEscaped(const QString &text) { return escaped(text, u"\\'[],;"); }

bool isImageSubtitleStream(const QString &line)
{
    return has(line, "pgs_subtitle") || has(line, "dvd_subtitle") || has(line, "dvb_subtitle");
}

bool softSubtitleAddsInput(const SubtitleObject &entry)
{
    return same(entry.Type, "soft") && entry.SoftUseExternalFile && entry.ExternalSoftSubtitleFile;
}

bool softSubtitlesRefused(const batchObject &item)
{
    for (const auto &entry : item.EncodeSubtitleObjects)
        if (entry && softSubtitleAddsInput(*entry)
            && externalSoftCodec(item.EncodeContainer, entry->ExternalSoftSubtitleFile->name()).kind != SoftKind::Codec)
            return true;
    return false;
}

QString compileSubtitleOptions(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        throw std::out_of_range("No batch item at this index.");
    batchObject &item = *Properties::batchList.at(index);
    item.EncodeNeedsFONTCONFIGPATH = false;
    item.StatusSubtitlesText.clear();

    Compile c{index, item, {}, {}, 0, ExtraInputFiles};
    for (qint64 i = 0; i < item.EncodeSubtitleObjects.size(); ++i) {
        const SubtitleRef entry = item.EncodeSubtitleObjects.at(i);
        if (!entry)
            throw std::runtime_error("A subtitle entry is missing.");
        if (same(entry->Type, "soft")) {
            if (!entry->SoftUseExternalFile) {
                softCopy(c, *entry);
            } else if (!softExternal(c, *entry)) {
                // Refused: no subtitle input may stay without its codec options.
                ExtraInputFiles = c.inputsAtStart;
                return {};
            }
        } else if (same(entry->Type, "hard")) {
            if (entry->HardburningUseExternalFile)
                hardExternal(c, *entry);
            else if (isImageSubtitleStream(probeLine(item.SubtitlesStreams, entry->StreamHardBurnStreamID)))
                hardEmbeddedImage(c, *entry);
            else
                hardEmbeddedText(c, *entry, i);
            writeFontsConfFile();
            item.EncodeNeedsFONTCONFIGPATH = true;
        }
    }
    return c.section;
}

} // namespace EncodeFunctions
