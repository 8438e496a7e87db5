#include "command/FontConfig.h"
#include "platform/Fonts.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace EncodeFunctions {
namespace {

QString xmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

// Code points fonts are expected to draw blank.
QList<uint> blankCharacters()
{
    QList<uint> codes{0x0020, 0x00A0, 0x00AD, 0x034F};
    const auto range = [&](uint from, uint to) {
        for (uint c = from; c <= to; ++c)
            codes << c;
    };
    range(0x0600, 0x0603);
    codes << 0x06DD << 0x070F << 0x115F << 0x1160 << 0x1680 << 0x17B4 << 0x17B5 << 0x180E;
    range(0x2000, 0x200F);
    range(0x2028, 0x202F);
    range(0x205F, 0x2063);
    range(0x206A, 0x206F);
    codes << 0x2800 << 0x3000 << 0x3164 << 0xFEFF << 0xFFA0;
    range(0xFFF9, 0xFFFB);
    return codes;
}

} // namespace

QString fontConfigFolder()
{
    const QString temporary = SpecialFolders::privateTemporary();
    return temporary.isEmpty() ? QString() : temporary + QStringLiteral("/fontconfig");
}

QString fontsConfText()
{
    QStringList lines{
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"),
        QStringLiteral("<fontconfig>"),
        QStringLiteral("<!-- Font folders of this system -->"),
    };
    for (const QString &folder : Fonts::systemFontFolders())
        lines << QStringLiteral("\t<dir>%1</dir>").arg(xmlText(folder));
    lines << QStringLiteral("\t<dir prefix=\"xdg\">fonts</dir>") << QStringLiteral("\t<dir>~/.fonts</dir>");

    lines << QStringLiteral("<!-- Common family names mapped to the generic ones -->");
    const QList<QPair<QString, QString>> families{{QStringLiteral("mono"), QStringLiteral("monospace")},
                                                  {QStringLiteral("sans serif"), QStringLiteral("sans-serif")},
                                                  {QStringLiteral("sans"), QStringLiteral("sans-serif")}};
    for (const auto &[from, to] : families) {
        lines << QStringLiteral("\t<match target=\"pattern\">")
              << QStringLiteral("\t\t<test qual=\"any\" name=\"family\">")
              << QStringLiteral("\t\t\t<string>%1</string>").arg(from)
              << QStringLiteral("\t\t</test>")
              << QStringLiteral("\t\t<edit name=\"family\" mode=\"assign\" binding=\"same\">")
              << QStringLiteral("\t\t\t<string>%1</string>").arg(to)
              << QStringLiteral("\t\t</edit>")
              << QStringLiteral("\t</match>");
    }

    lines << QStringLiteral("<!-- Local customisation, when present -->")
          << QStringLiteral("\t<include ignore_missing=\"yes\">conf.d</include>")
          << QStringLiteral("<!-- Font cache folders -->")
          << QStringLiteral("\t<cachedir>/cache/fontconfig</cachedir>")
          << QStringLiteral("\t<cachedir prefix=\"xdg\">fontconfig</cachedir>")
          << QStringLiteral("\t<cachedir>~/.fontconfig</cachedir>")
          << QStringLiteral("\t<config>")
          << QStringLiteral("<!-- Characters fonts draw blank -->")
          << QStringLiteral("\t\t<blank>");
    for (uint code : blankCharacters())
        lines << QStringLiteral("\t\t\t<int>0x%1</int><!-- blank -->")
                     .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
    lines << QStringLiteral("\t\t</blank>")
          << QStringLiteral("<!-- Rescan the configuration every 30 seconds -->")
          << QStringLiteral("\t\t<rescan>")
          << QStringLiteral("\t\t\t<int>30</int>")
          << QStringLiteral("\t\t</rescan>")
          << QStringLiteral("\t</config>")
          << QStringLiteral("</fontconfig>");
    return lines.join(u'\r') + u'\r';
}

void writeFontsConfFile()
{
    const QString folder = fontConfigFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/fonts.conf");
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    // NewOnly: a file that appeared meanwhile is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    const QByteArray text = fontsConfText().toUtf8();
    // A half-written file would be kept for the rest of the run: drop it instead.
    if (file.write(text) != text.size() || !file.flush()) {
        file.close();
        file.remove();
        return;
    }
    file.close();
}

} // namespace EncodeFunctions
