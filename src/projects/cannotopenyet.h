#pragma once

class QString;
class QWidget;

namespace projects {

// Pages whose open command is not built yet answer a double click on a file
// with this note, so the user learns why nothing opens.
void tellCannotOpenYet(QWidget *owner, const QString &path);

} // namespace projects
