#include "platform/ConsoleEcho.h"

QString ffmpegLogForm(const QString &text)
{
    QString form = text;
    for (QChar &c : form) {
        const char16_t u = c.unicode();
        if (u < 0x08 || (u > 0x0d && u < 0x20))
            c = u'?';
    }
    return form;
}

QStringList lineBreakingEchoes(const QStringList &words)
{
    QStringList echoes;
    for (const QString &word : words) {
        if (word.contains(u'\n') || word.contains(u'\r'))
            echoes.append(ffmpegLogForm(word));
    }
    return echoes;
}

QString withoutEchoes(QString output, const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            output.remove(ffmpegLogForm(text));
    }
    return output;
}
