#include "platform/core/Console.h"
