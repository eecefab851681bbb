#include "FormClasses.h"

#include "Unit1.h"
#include "object/ClassRegistry.h"

void RegisterFormClasses() { kit::RegisterClass(TForm1::StaticClass()); }
