#pragma once
#include "app/SliderHUD.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <functional>

// What a user does to a settings control, as values a case table can hold.
namespace ControlActions {

using Action = std::function<void(QWidget *)>;

inline Action row(int i)
{
    return [i](QWidget *c) { qobject_cast<QComboBox *>(c)->setCurrentIndex(i); };
}

inline Action at(qint64 v)
{
    return [v](QWidget *c) { qobject_cast<SliderHUDBase *>(c)->setValue(v); };
}

// Typed into a field, or into an editable combo box.
inline Action text(const char *t)
{
    return [t](QWidget *c) {
        if (auto *f = qobject_cast<QLineEdit *>(c))
            f->setText(QString::fromUtf8(t));
        else
            qobject_cast<QComboBox *>(c)->setEditText(QString::fromUtf8(t));
    };
}

inline Action check(bool on)
{
    return [on](QWidget *c) { qobject_cast<QAbstractButton *>(c)->setChecked(on); };
}

} // namespace ControlActions
