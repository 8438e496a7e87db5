#include "engine/EngineText.h"

#include "command/SubtitleOptions.h"
#include "platform/ConsoleEcho.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"

#include <QRegularExpression>

#include <cmath>

namespace EngineText {

double TimeToMinutes(const QString &text)
{
    const int colon = InStr(text, QStringLiteral(":"));
    if (colon == 0)
        return Val(text);
    const double hours = Val(Left(text, colon - 1));
    const double minutes = Val(Mid(text, colon + 1, 2));
    const double seconds = Val(Right(text, 5));
    return hours * 3600 + minutes * 60 + seconds;
}

qint64 TimeToSeconds(const QString &text)
{
    const QString t = text.trimmed();
    const double hours = Val(Mid(t, 1, 2));
    const double minutes = Val(Mid(t, 4, 2));
    const double seconds = Val(Mid(t, 7, 2));
    return qint64(std::trunc(hours * 3600 + minutes * 60 + seconds));
}

QString ConvertToMB(quint64 bytes)
{
    QString unit = QStringLiteral(" Bytes");
    double divisor = 1;
    if (bytes > 1023ULL) {
        unit = QStringLiteral(" KB");
        divisor = 1024.0;
    }
    if (bytes > 1048575ULL) {
        unit = QStringLiteral(" MB");
        divisor = 1048576.0;
    }
    if (bytes > 1073741823ULL) {
        unit = QStringLiteral(" GB");
        divisor = 1073741824.0;
    }
    if (bytes > 1099511627775ULL) {
        unit = QStringLiteral(" TB");
        divisor = 1099511627776.0;
    }
    const double value = double(bytes) / divisor;
    if (value > 0)
        return Format(value, QStringLiteral("#.00")) + unit;
    return QStringLiteral("0") + unit;
}

namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

} // namespace

ConsoleLines::ConsoleLines(QStringList echoes) : m_echoes(std::move(echoes))
{
    m_echoes.removeAll(QString());
}

QString ConsoleLines::feed(const QString &chunk)
{
    m_carry += chunk;
    qsizetype limit = m_carry.size();
    if (!m_echoes.isEmpty()) {
        m_carry = withoutEchoes(m_carry, m_echoes);
        limit = m_carry.size();
        // An echo that has begun but not ended yet is held back whole.
        for (const QString &echo : std::as_const(m_echoes)) {
            for (qsizetype p = qMax<qsizetype>(0, m_carry.size() - echo.size() + 1); p < limit; ++p) {
                if (m_carry.at(p) == echo.at(0) && echo.startsWith(QStringView(m_carry).mid(p))) {
                    limit = p;
                    break;
                }
            }
        }
    }
    qsizetype end = limit;
    while (end > 0 && !isLineEnd(m_carry.at(end - 1)))
        --end;
    const QString complete = m_carry.left(end);
    m_carry.remove(0, end);
    return complete;
}

QString ConsoleLines::finish()
{
    const QString rest = withoutEchoes(m_carry, m_echoes);
    m_carry.clear();
    return rest;
}

QStringList splitConsoleLines(const QString &text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineEnd(text.at(i))) {
            if (i > from)
                lines.append(text.mid(from, i - from));
            from = i + 1;
        }
    }
    return lines;
}

bool isStatusLine(const QString &line)
{
    return line.startsWith(QStringLiteral("frame=")) || line.startsWith(QStringLiteral("size="))
        || line.startsWith(QStringLiteral("Lsize="));
}

bool isFilterReport(const QString &line, const QString &filter)
{
    return line.startsWith(QStringLiteral("[Parsed_") + filter + u'_');
}

namespace {

// The text after key up to the first stop text after it (or the line's end).
QString between(const QString &line, const QString &key, const QString &stop, int skip = 0)
{
    const int at = InStr(line, key);
    if (at == 0)
        return QString();
    const int from = at + int(key.size()) + skip;
    const int to = InStr(from, line, stop);
    return to == 0 ? Mid(line, from) : Mid(line, from, to - from);
}

} // namespace

ProgressLine parseProgress(const QString &text)
{
    ProgressLine p;
    for (const QString &line : splitConsoleLines(text)) {
        if (!isStatusLine(line) || InStr(line, QStringLiteral("time=")) == 0)
            continue;
        p.found = true;
        p.seconds = qint64(std::trunc(TimeToMinutes(between(line, QStringLiteral("time="), QStringLiteral(" ")))));
        p.kilobytes = qint64(std::trunc(Val(between(line, QStringLiteral("size="), QStringLiteral("time")))));
        // The quality value starts two characters after "q" (the key with its '=').
        p.q = qint64(std::trunc(Val(between(line, QStringLiteral("q="), QStringLiteral("size")))));
        break;
    }
    return p;
}

qint64 parseFrameCount(const QString &text)
{
    for (const QString &line : splitConsoleLines(text)) {
        if (line.startsWith(QStringLiteral("frame=")) && InStr(line, QStringLiteral("fps=")) != 0)
            return qint64(std::trunc(Val(between(line, QStringLiteral("frame="), QStringLiteral("fps=")))));
    }
    return -1;
}

QString sizeText(qint64 kilobytes, qint64 seconds, qint64 totalSeconds)
{
    const double bytes = double(kilobytes) * 1000.0;
    // No estimate while the job's length is unknown.
    qint64 estimate = 0;
    if (totalSeconds > 0 && seconds > 0)
        estimate = qint64(std::trunc(bytes * (100.0 / ((double(seconds) / double(totalSeconds)) * 100.0))));
    return ConvertToMB(quint64(qMax<qint64>(0, kilobytes) * 1000)) + QStringLiteral("   (")
        + ConvertToMB(quint64(qMax<qint64>(0, estimate))) + QStringLiteral(")");
}

bool hasErrorText(const QString &output, bool multiPassList)
{
    static const QStringList texts{
        QStringLiteral("not a suitable output format"),
        QStringLiteral("No such file or directory"),
        QStringLiteral("Filtering and streamcopy cannot be used together"),
        QStringLiteral("Invalid input file index"),
        QStringLiteral("Conversion failed"),
        QStringLiteral("invalid audio channel"),
        QStringLiteral("Could not load font"),
        QStringLiteral("cannot be used together for the same stream"),
        QStringLiteral("Error configuring filters"),
        QStringLiteral("is only allowed to be set"),
        QStringLiteral("not an encoding option"),
        QStringLiteral("Unable to find"),
        QStringLiteral("error opening filters"),
        QStringLiteral("not found for output"),
        QStringLiteral("expected number for async"),
        QStringLiteral("matches no streams"),
        QStringLiteral("failed to set value"),
        QStringLiteral("permission denied"),
        QStringLiteral("invalid frame size"),
        QStringLiteral("unable to find a suitable output"),
        QStringLiteral("incorrect codec parameter"),
        QStringLiteral("encoding failed"),
        QStringLiteral("resampling with input"),
        QStringLiteral("No such filter: 'drawtext'"),
        QStringLiteral("not within the main"),
        QStringLiteral("Error while opening encoder"),
        QString(), // the pair "Invalid value" ... "for option"
        QStringLiteral("Can not resample"),
        QStringLiteral("Unrecognized option"),
        QStringLiteral("Unknown encoder"),
    };
    const auto has = [&](const QString &t) { return output.contains(t, Qt::CaseInsensitive); };
    if (multiPassList && has(QStringLiteral("Unknown pixel format req")))
        return true;
    for (const QString &t : texts) {
        if (t.isEmpty()) {
            if (has(QStringLiteral("Invalid value")) && has(QStringLiteral("for option")))
                return true;
        } else if (has(t)) {
            return true;
        }
    }
    return false;
}

QString errorLinesFirst(const QString &output)
{
    static const QRegularExpression word(
        QStringLiteral("error|failed|invalid|cannot|can not|could not|unable|not supported|unsupported|no such|"
                       "unknown|unrecognized|not found|permission denied|does not|matches no"),
        QRegularExpression::CaseInsensitiveOption);
    // What ffmpeg prints about itself and its files, and the command line shown first.
    static const QRegularExpression notAReason(
        QStringLiteral("^(ffmpeg version|\\s+(built with|configuration:|lib\\w+\\s)|Input #|Output #|\\s+Stream #|"
                       "\\s+Duration:|\\s+Metadata:|Stream mapping:|Press \\[q\\]|frame=|size=)"));
    QStringList reasons;
    const QStringList lines = splitConsoleLines(output);
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty() || notAReason.match(line).hasMatch() || line.contains(QStringLiteral(" -i ")))
            continue;
        if ((word.match(line).hasMatch() || hasErrorText(line, true)) && !reasons.contains(line))
            reasons << line;
    }
    if (reasons.isEmpty())
        return output;
    return reasons.join(u'\n') + QStringLiteral("\n\n") + output;
}

QString lastCropFilter(const QString &output)
{
    const QStringList lines = splitConsoleLines(output);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!isFilterReport(*line, QStringLiteral("cropdetect")))
            continue;
        const qsizetype at = line->lastIndexOf(QStringLiteral("crop="), -1, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const QString value = line->mid(at).trimmed();
        // Only the bare filter text may go into a filter chain.
        static const QRegularExpression form(QStringLiteral("^crop=-?\\d+:-?\\d+:-?\\d+:-?\\d+$"),
                                             QRegularExpression::CaseInsensitiveOption);
        return form.match(value).hasMatch() ? value : QString();
    }
    return QString();
}

double headroomFromVolumeDetect(const QString &output)
{
    const QString key = QStringLiteral("max_volume: ");
    const QStringList lines = splitConsoleLines(output);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const int at = InStr(*line, key);
        if (at == 0 || !isFilterReport(*line, QStringLiteral("volumedetect")))
            continue;
        const double peak = Val(Mid(*line, at + int(key.size()), 10));
        return peak == 0 ? 0 : -peak;
    }
    return 0;
}

QString normalisationFilter(double headroom, qint64 targetRow)
{
    const double t = double(targetRow);
    double gain;
    if (headroom > 0)
        gain = headroom - t;
    else if (t > 0)
        gain = -(t + headroom);
    else
        return QString();
    return QStringLiteral(" -af volume=") + Str(gain) + QStringLiteral("dB");
}

QString vidStabDetectOptions(qint64 shakiness, qint64 accuracy, qint64 stepsize,
                             qint64 mincontrast, qint64 tripod, const QString &transformsPath)
{
    QString text;
    if (shakiness != 5)
        text = QStringLiteral("=shakiness=") + Str(shakiness) + QStringLiteral(":");
    const auto add = [&](const QString &name, const QString &value) {
        if (text.isEmpty())
            text = QStringLiteral("=");
        text += name + value + QStringLiteral(":");
    };
    if (accuracy != 15)
        add(QStringLiteral("accuracy="), Str(accuracy));
    if (stepsize != 6)
        add(QStringLiteral("stepsize="), Str(stepsize));
    if (mincontrast != 30)
        add(QStringLiteral("mincontrast="), Str(double(mincontrast) / 100.0));
    if (tripod > 0)
        add(QStringLiteral("tripod="), Str(tripod));
    if (text.isEmpty())
        text = QStringLiteral("=");
    // The path sits in a filter graph inside a command string: escaped for both.
    using namespace EncodeFunctions;
    return text + QStringLiteral("result=")
        + shellDoubleQuoted(filterGraphEscaped(filterOptionEscaped(transformsPath)));
}

namespace {

QStringList wordsOf(const QString &line)
{
    const CommandWords cw = splitCommandWords(line);
    return cw.ok ? cw.words : line.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QString outputWithoutArguments(const QString &output, const QStringList &argumentLines)
{
    QString text = output;
    for (const QString &line : argumentLines) {
        for (const QString &word : wordsOf(line)) {
            if (hasErrorText(word, true))
                text.replace(ffmpegLogForm(word), QString(), Qt::CaseInsensitive);
        }
    }
    return text;
}

QString transformsFileInLine(const QString &line)
{
    for (const QString &word : wordsOf(line)) {
        const qsizetype filter = word.indexOf(QStringLiteral("vidstabtransform="), 0, Qt::CaseInsensitive);
        if (filter < 0)
            continue;
        const qsizetype input = word.indexOf(QStringLiteral("input="), filter, Qt::CaseInsensitive);
        if (input < 0)
            continue;
        qsizetype from = input + 6;
        if (from < word.size() && (word.at(from) == u'\'' || word.at(from) == u'"')) {
            const QChar quote = word.at(from);
            const qsizetype close = word.indexOf(quote, from + 1);
            return word.mid(from + 1, close < 0 ? -1 : close - from - 1);
        }
        qsizetype to = from;
        while (to < word.size() && word.at(to) != u':' && word.at(to) != u',' && word.at(to) != u';')
            ++to;
        return word.mid(from, to - from);
    }
    return QString();
}

QString passLogPrefixInLine(const QString &line)
{
    const QStringList words = wordsOf(line);
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i) == u"-passlogfile")
            return words.at(i + 1);
    }
    return QString();
}

qint64 cropFrameCount(const QString &fpsText)
{
    return qint64(std::floor(Val(fpsText) * 10.0 + 0.5));
}

QString dvdChapterOption(const QString &choice)
{
    int step;
    if (choice == u"1")
        step = 5;
    else if (choice == u"2")
        step = 10;
    else
        return QString();
    QString list = QStringLiteral(" -c 0");
    for (int minutes = step; minutes <= 18 * 60; minutes += step)
        list += QStringLiteral(",%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
    return list;
}

QString dvdAspectOption(const QString &aspectChoice, const QString &tvStandard, const QString &previous)
{
    const QString v = QStringLiteral("-v ") + tvStandard;
    if (aspectChoice == u"16:9")
        return v + QStringLiteral("+16:9+nopanscan");
    if (aspectChoice == u"4:3")
        return v + QStringLiteral("+4:3");
    // The display aspect ffmpeg was given is no authoring option; only the format counts.
    if (aspectChoice == u"Full Resolution")
        return v + QStringLiteral("+720xfull");
    if (aspectChoice == u"2.35:1")
        return v + QStringLiteral("+16:9");
    return previous;
}

QString ChangetoISO(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return QString();
    return name.left(dot) + QStringLiteral(".iso");
}

namespace {

QString clock(qint64 hours, qint64 minutes, qint64 seconds, bool withHours)
{
    const QString mmss = Format(double(minutes), QStringLiteral("00")) + u':'
        + Format(double(seconds), QStringLiteral("00"));
    return withHours ? Format(double(hours), QStringLiteral("00")) + u':' + mmss : mmss;
}

} // namespace

QString elapsedText(qint64 s)
{
    return clock(s / 3600, (s % 3600) / 60, (s % 3600) % 60, s > 3599);
}

QString remainingText(double progressPercent, const QString &playTime, qint64 counter)
{
    const double total = std::trunc(TimeToMinutes(playTime));
    const double product = progressPercent * (total / 100.0) * 100.0 / total;
    if (!std::isfinite(product))
        return QString();
    const double whole = std::trunc(product);
    if (whole < 1 || whole > 100)
        return QString();
    const qint64 percent = qint64(whole);
    // Time still to go, never shown as a negative time.
    const qint64 r = qMax<qint64>(0, qint64(std::trunc(double(counter) / (double(percent) / 100.0) - double(counter))));
    return clock(r / 3600, (r % 3600) / 60, r % 60, r > 3599);
}

} // namespace EngineText
