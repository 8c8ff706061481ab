#pragma once
// The images of the main window's actions, each named once here and drawn in
// code in the palette's text colour (see drawnIcon). The action table names
// the one each action shows.

#include <QIcon>

namespace ActionImages {

QIcon newDocument();
QIcon open();
QIcon save();
QIcon saveAs();
QIcon saveItem(); // an item saved as a document of its own
// A recent document's place in the list, 1 first.
QIcon recentPlace(int place);
QIcon exit();
QIcon cut();
QIcon copy();
QIcon paste();
QIcon undo();
QIcon redo();
QIcon find();
QIcon fonts();
QIcon options();
QIcon add();
QIcon remove();
QIcon rename();
QIcon up();
QIcon down();
QIcon left();
QIcon right();
QIcon priorityHigh();
QIcon priorityLow();
QIcon textToItem();
QIcon today();
QIcon reports();
QIcon help();

} // namespace ActionImages
