#pragma once
#include "text/Translations.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// A language of the test's own, current while the object lives: the texts
// come from "Translations.<getter>\t<text>" lines; English again afterwards.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QByteArray &lines) { m_loaded = load("xx", lines); }
    ~ScopedLanguage() { load("en", QByteArray()); }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

    bool loaded() const { return m_loaded; }

private:
    bool load(const QString &language, const QByteArray &lines)
    {
        const QString path = m_dir.filePath(language + QStringLiteral(".tsv"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(lines) != lines.size())
            return false;
        f.close();
        return Translations::loadLanguageFile(path, language);
    }

    QTemporaryDir m_dir;
    bool m_loaded = false;
};
