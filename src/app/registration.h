// Registers the driver, the data source TobrelinODBC and the program itself.
#pragma once

#include "runtime/registry.h"

/// Returns the values for this run, and keeps them in registry.ini if that can be written.
Registry f_set_registry(const QString& currentdirectory);
