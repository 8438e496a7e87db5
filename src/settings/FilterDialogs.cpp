#include "settings/FilterDialogs.h"

#include "platform/Fonts.h"

#include <QColorDialog>
#include <QFileDialog>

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

} // namespace FilterDialogs
