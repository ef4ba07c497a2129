// Includes a header of formats/, for a floor that does not link it.
#include "formats/ansi_reading.h"
