#include "settings/FilterDialogs.h"

#include "platform/Fonts.h"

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
void fillFontMenu(QComboBox &popup)
{
    if (popup.count() > 1)
        return;
    const QSignalBlocker quiet(popup);
    const QString shown = popup.currentText();
    popup.clear();
    popup.addItems(FilterDialogs::hooks().fontNames());
    popup.setCurrentIndex(popup.findText(shown));
}

} // namespace FilterDialogs
