#pragma once

// The system sounds for information, warning and error.
void INFOBEEP();
void WARNINGBEEP();
void ERRORBEEP();
