#pragma once
#include <QIcon>
#include <QString>

// The toolbars' pictures by file name ("adddark.pdf", "GeneralPreferences.png").
// A picture is read from the resources (":/pictures/", a PDF name also as .svg
// or .png) at most once per run; without a resource a plain drawn picture of the
// same meaning stands in, so no button is ever blank.
namespace ToolbarPictures {
QIcon picture(const QString &fileName);
}
