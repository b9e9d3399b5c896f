#pragma once

// The next project number of the counter "P_NR", from the counter table the
// start keeps open (named global DBZAEHLER), else from that of the current folder.
int newProjectNumber();
