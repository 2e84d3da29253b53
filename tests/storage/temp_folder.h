#pragma once

// This header moved to tests/support/; the old name is kept for the files not yet moved over.
#include "tests/support/temp_folder.h"
