#include "app/Module1.h"

namespace Module1 {
QString thename;
bool iscreated = false;
} // namespace Module1
