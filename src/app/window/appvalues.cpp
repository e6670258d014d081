/*
 * Holds the single definitions behind the header's externs; the strings start empty.
 */
#include "appvalues.h"

QString mountPoint;
QString currentLanguage;
QString tempPath;
bool mountPointOnStick = false;
int archiveCount = 0;
