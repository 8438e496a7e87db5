#pragma once
#include "model/Properties.h"
#include "model/Records.h"
#include "model/batchObject.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowItem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <span>

// What the General and Video page handlers share: the selected item and its
// first records (null where there is none, so a handler without them does
// nothing), and store rows "control event -> record field".
namespace SettingsHandlers::Pages {

// The item the window shows (WindowItem), which is the selected one
// whenever the window has followed the selection.
inline batchObject *selectedItem() { return WindowItem::current().get(); }

template <class R> R *first(QList<std::shared_ptr<R>> &records)
{
    return records.isEmpty() ? nullptr : records.first().get();
}

// The selected item's record at `index` (the page's selected stream), or null.
template <class R> R *selectedAt(QList<std::shared_ptr<R>> batchObject::*records, qint64 index)
{
    batchObject *item = selectedItem();
    if (!item || index < 0 || index >= (item->*records).size())
        return nullptr;
    return (item->*records).at(index).get();
}

inline GeneralObject *generalRecord()
{
    batchObject *item = selectedItem();
    return item ? first(item->EncodeGeneralObject) : nullptr;
}

inline VideoObject *videoRecord()
{
    batchObject *item = selectedItem();
    return item ? first(item->EncodeVideoStreamsObjects) : nullptr;
}

// The value a control shows, in the form of the field it goes to: a check
// box's state, a popup's row index, or the text of a field, combo box or
// popup row.
inline void read(QWidget *c, bool &out) { out = qobject_cast<QAbstractButton *>(c)->isChecked(); }
inline void read(QWidget *c, qint64 &out) { out = qobject_cast<QComboBox *>(c)->currentIndex(); }
inline void read(QWidget *c, QString &out)
{
    if (auto *field = qobject_cast<QLineEdit *>(c))
        out = field->text();
    else
        out = qobject_cast<QComboBox *>(c)->currentText();
}

// One plain store: outside a load, the control's value goes into the field.
struct Store {
    const char *method;  // "<control>_<event>"
    std::function<void(QWidget *)> write;
};

template <class R, class T> Store store(const char *method, R *(*record)(), T R::*field)
{
    return {method, [record, field](QWidget *c) {
                if (R *r = record())
                    read(c, r->*field);
            }};
}

// A field that never stays empty: "Auto" goes back in, and the change that
// raises stores it; otherwise the text is stored outside a load.
template <class R> Handler autoText(R *(*record)(), QString R::*field)
{
    return [record, field](WindowSettings &, QWidget *c, EventArgs &) {
        auto *edit = qobject_cast<QLineEdit *>(c);
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("Auto"));
        else if (R *r = record(); r && !Properties::dontChange)
            r->*field = edit->text();
        return false;
    };
}

inline void addStores(Registry &registry, std::span<const Store> stores)
{
    for (const Store &s : stores)
        registry.add(QString::fromLatin1(s.method), [write = s.write](WindowSettings &, QWidget *c, EventArgs &) {
            if (!Properties::dontChange)
                write(c);
            return false;
        });
}

} // namespace SettingsHandlers::Pages
