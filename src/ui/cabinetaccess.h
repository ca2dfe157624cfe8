// The cabinet for assistive technology: the painted view as an accessible
// widget whose children are its parts (faces, line markers, meters, the
// reels, the notices), each with its name, role, value and state as the
// machine draws it, and a press action that goes the pointer's way.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ui {

// The interface of a cabinet view, for Qt's accessibility factory; null for
// any other object.
QAccessibleInterface* cabinetAccessible(const QString& className, QObject* object);

// Installs the factory, once per process.
void installCabinetAccessibility();

} // namespace ui
