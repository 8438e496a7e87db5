#pragma once
#include "settings/LayoutRow.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QComboBox>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// Shared by the settings window's layout tests.
namespace LayoutTest {

// The rows numbered first..last of every table, in creation order.
inline QList<const SettingsLayout::LayoutRow *> rowsOf(int first = 1, int last = 1115)
{
    QList<const SettingsLayout::LayoutRow *> rows;
    for (std::span<const SettingsLayout::LayoutRow> table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table)
            if (row.n >= first && row.n <= last)
                rows << &row;
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->n < b->n; });
    return rows;
}

// One window for the tests that only read it.
inline WindowSettings &window()
{
    return *WindowSettings::instance();
}

inline QComboBox *popup(const char *name)
{
    return window().control<QComboBox>(name);
}

// A window built while the language file `tsv` ("Translations.<getter>\t<text>"
// lines) is loaded; English is back when it returns.
inline std::unique_ptr<WindowSettings> windowInLanguage(const QByteArray &tsv)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("xx.tsv"));
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(tsv);
    f.close();
    if (!Translations::loadLanguageFile(f.fileName(), "xx"))
        return nullptr;
    auto made = std::make_unique<WindowSettings>();
    QFile english(dir.filePath("en.tsv"));
    if (english.open(QIODevice::WriteOnly))
        english.close();
    Translations::loadLanguageFile(english.fileName(), "en");
    return made;
}

} // namespace LayoutTest
