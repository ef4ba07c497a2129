// Includes a header of tools/, for a floor that does not link it.
#include "tools/number_reading.h"
