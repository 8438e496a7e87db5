#include "settings/ValueBindings.h"

#include "app/SliderHUD.h"
#include "model/Properties.h"
#include "model/Records.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowItem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>


namespace ValueBindings {

namespace {

template <class R> R *at(QList<std::shared_ptr<R>> &list, qint64 index)
{
    return index >= 0 && index < list.size() ? list.at(index).get() : nullptr;
}

// Runs `fn` on the selected record of that kind; false when there is none.
template <class Fn> bool withRecord(Record record, Fn &&fn)
{
    batchObject *item = WindowItem::current().get();
    if (!item)
        return false;
    switch (record) {
    case Record::Filter:
        if (FilterObject *f = at(item->EncodeFilterObjects, Properties::selectedFilterStream))
            return fn(*f);
        return false;
    case Record::Advanced:
        if (AdvancedObject *a = at(item->EncodeAdvancedObject, 0))
            return fn(*a);
        return false;
    }
    return false;
}

QString textOf(const QWidget *control, bool *ok)
{
    *ok = true;
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    *ok = false;
    return {};
}

void setText(QWidget *control, const QString &text)
{
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(text);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(text);
}

// What a slider's stored value lies below its value.
int sliderOffset(Conversion conversion)
{
    switch (conversion) {
    case Conversion::ValueLess100: return 100;
    case Conversion::ValueLess12: return 12;
    case Conversion::ValueLess16: return 16;
    default: return 0;
    }
}

} // namespace

std::span<const std::span<const Binding>> allTables()
{
    static const std::span<const Binding> tables[] = {filterPageBindings(), advancedPageBindings()};
    return tables;
}

const Binding *find(const QString &control)
{
    static const QHash<QString, const Binding *> byControl = [] {
        QHash<QString, const Binding *> h;
        for (std::span<const Binding> table : allTables())
            for (const Binding &row : table)
                h.insert(QString::fromLatin1(row.control), &row);
        return h;
    }();
    return byControl.value(control);
}

QString method(const Binding &row)
{
    return QString::fromLatin1(row.control) + u'_' + QString::fromLatin1(row.event);
}

QVariant read(const Binding &row, const QWidget *control)
{
    bool ok = false;
    switch (row.conversion) {
    case Conversion::RowIndex:
    case Conversion::RowText: {
        const auto *popup = qobject_cast<const QComboBox *>(control);
        // Qt reports emptied rows and a missing row as -1: never a value.
        if (!popup || popup->currentIndex() < 0)
            return {};
        if (row.conversion == Conversion::RowIndex)
            return qint64(popup->currentIndex());
        if (const QVariant value = popup->currentData(kRowValueRole); value.isValid())
            return value.toString();
        return popup->currentText();
    }
    case Conversion::Value:
    case Conversion::ValueLess100:
    case Conversion::ValueLess12:
    case Conversion::ValueLess16: {
        const auto *slider = qobject_cast<const SliderHUDBase *>(control);
        if (!slider)
            return {};
        return slider->value() - sliderOffset(row.conversion);
    }
    case Conversion::Hundredths: {
        const auto *slider = qobject_cast<const SliderHUDBase *>(control);
        return slider ? QVariant(double(slider->value()) / 100.0) : QVariant();
    }
    case Conversion::Checked: {
        const auto *box = qobject_cast<const QAbstractButton *>(control);
        return box ? QVariant(box->isChecked()) : QVariant();
    }
    case Conversion::Text: {
        const QString text = textOf(control, &ok);
        return ok ? QVariant(text) : QVariant();
    }
    case Conversion::TextInteger: {
        const QString text = textOf(control, &ok);
        return ok ? QVariant(truncTo<qint64>(Val(text))) : QVariant();
    }
    case Conversion::TextDouble: {
        const QString text = textOf(control, &ok);
        return ok ? QVariant(Val(text)) : QVariant();
    }
    case Conversion::FillColour: {
        const auto *well = qobject_cast<const RectangleControl *>(control);
        return well ? QVariant(qint64(well->FillColor.rgb() & 0xFFFFFF)) : QVariant();
    }
    }
    return {};
}

bool assignSelected(Record record, const char *field, const QVariant &value)
{
    return withRecord(record, [&](auto &r) {
        using R = std::decay_t<decltype(r)>;
        const FieldDef<R> *def = findField<R>(QString::fromLatin1(field));
        if (!def)
            return false;
        setFieldValue(r, *def, value);
        return true;
    });
}

QVariant selectedValue(const Binding &row)
{
    QVariant out;
    withRecord(row.record, [&](auto &r) {
        using R = std::decay_t<decltype(r)>;
        const FieldDef<R> *def = findField<R>(QString::fromLatin1(row.field));
        if (def)
            out = fieldValue(r, *def);
        return def != nullptr;
    });
    return out;
}

bool store(const Binding &row, QWidget *control)
{
    auto *slider = qobject_cast<SliderHUDBase *>(control);
    if (row.divisor > 0 && slider) {
        if (auto *left = qobject_cast<SliderHUD *>(slider))
            left->DisplayDeler = row.divisor;
        else if (auto *centre = qobject_cast<SliderHUDCenter *>(slider))
            centre->displayDeler = row.divisor;
        slider->update();
    }
    if (row.offAt != kNoOff && slider) {
        slider->setSliderName(slider->value() == row.offAt ? QStringLiteral("OFF") : QString());
        slider->update();
    }
    if (Properties::dontChange || (slider && slider->isOpening()))
        return false;
    const QVariant value = read(row, control);
    if (!value.isValid())
        return false;
    return assignSelected(row.record, row.field, value);
}

bool storeControl(QWidget *control)
{
    const Binding *row = control ? find(control->objectName()) : nullptr;
    return row && store(*row, control);
}

void show(const Binding &row, QWidget *control, const QVariant &value)
{
    switch (row.conversion) {
    case Conversion::RowIndex:
        if (auto *popup = qobject_cast<QComboBox *>(control)) {
            const qint64 i = value.toLongLong();
            // A stored row the popup lacks shows no row; the field keeps it.
            popup->setCurrentIndex(i >= 0 && i < popup->count() ? int(i) : -1);
        }
        break;
    case Conversion::RowText:
        if (auto *popup = qobject_cast<QComboBox *>(control)) {
            int i = popup->findData(value.toString(), kRowValueRole, Qt::MatchFixedString);
            if (i < 0)
                i = popup->findText(value.toString(), Qt::MatchFixedString);
            popup->setCurrentIndex(i >= 0 ? i : (popup->count() > 0 ? 0 : -1));
        }
        break;
    case Conversion::Value:
    case Conversion::ValueLess100:
    case Conversion::ValueLess12:
    case Conversion::ValueLess16:
        if (auto *slider = qobject_cast<SliderHUDBase *>(control))
            // A Double field shows truncated toward zero (3.7 shows 3).
            slider->setValue((value.typeId() == QMetaType::Double ? truncTo<qint64>(value.toDouble())
                                                                  : value.toLongLong()) +
                             sliderOffset(row.conversion));
        break;
    case Conversion::Hundredths:
        if (auto *slider = qobject_cast<SliderHUDBase *>(control))
            slider->setValue(qRound64(value.toDouble() * 100.0));
        break;
    case Conversion::Checked:
        if (auto *box = qobject_cast<QAbstractButton *>(control))
            box->setChecked(value.toBool());
        break;
    case Conversion::Text:
        setText(control, value.toString());
        break;
    case Conversion::TextInteger:
        setText(control, QString::number(value.toLongLong()));
        break;
    case Conversion::TextDouble:
        setText(control, Str(value.toDouble()));
        break;
    case Conversion::FillColour:
        if (auto *well = qobject_cast<RectangleControl *>(control)) {
            well->FillColor = QColor::fromRgb(QRgb(value.toLongLong() & 0xFFFFFF) | 0xFF000000u);
            well->update();
        }
        break;
    }
}

} // namespace ValueBindings

namespace SettingsHandlers {

void installValueBindingHandlers(Registry &registry)
{
    for (std::span<const ValueBindings::Binding> table : ValueBindings::allTables())
        for (const ValueBindings::Binding &row : table)
            registry.add(ValueBindings::method(row), [&row](WindowSettings &, QWidget *control, EventArgs &) {
                ValueBindings::store(row, control);
                return false;
            });
}

} // namespace SettingsHandlers
