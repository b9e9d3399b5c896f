#pragma once

class QObject;

// Opens a new about page with the owner (the shell, or the application object
// for an automation client) and shows it.
void SHOWINFOPAGE(QObject *owner);
