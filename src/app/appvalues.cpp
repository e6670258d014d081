/*
 * Defines three global strings that start out empty.
 */
#include "appvalues.h"

QString mountPoint;
QString currentLanguage;
QString tempPath;
