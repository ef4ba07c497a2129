// Includes a header of session/, for a floor that does not link it.
#include "session/screen_session.h"
