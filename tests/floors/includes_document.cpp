// Includes a header of document/, for a floor that does not link it.
#include "document/plane.h"
