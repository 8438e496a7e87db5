#include "settings/FilterDialogs.h"

#include "platform/Fonts.h"
#include "settings/ValueBindings.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QSignalBlocker>

namespace FilterDialogs {

Hooks &hooks()
{
    static Hooks h{
        [](const FileRequest &r) {
            // Parent-less: a dialog of its own, not a sheet of the settings window.
            return QFileDialog::getOpenFileName(nullptr, r.title, r.folder, r.filter);
        },
        [](const QColor &start, const QString &prompt) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(start, nullptr, prompt);
            if (!chosen.isValid())
                return std::nullopt;
            return chosen;
        },
        [] { return Fonts::trueTypeFonts(); },
    };
    return h;
}

// Fills the font menu while it holds one row or none. The menu's shown font
// stays when the new rows hold it; otherwise no row is shown, so whatever the
// user then picks is a change. Nothing reaches the record here.
void fillFontMenu(QComboBox &popup, const QString &stored)
{
    const QSignalBlocker quiet(popup);
    if (popup.count() <= 1) {
        const QString shown = popup.currentText();
        popup.clear();
        popup.addItems(FilterDialogs::hooks().fontNames());
        popup.setCurrentIndex(popup.findText(shown));
    }
    if (stored.isNull())
        return;
    // The previous record's missing font goes; this record's comes, so the
    // popup never shows a font other than the one the record names.
    for (int i = popup.count() - 1; i >= 0; --i)
        if (popup.itemData(i, ValueBindings::kRowValueRole).isValid())
            popup.removeItem(i);
    if (!stored.isEmpty() && popup.findText(stored, Qt::MatchFixedString) < 0) {
        popup.insertItem(0, stored + QStringLiteral(" (not installed)"));
        popup.setItemData(0, stored, ValueBindings::kRowValueRole);
    }
}

} // namespace FilterDialogs
