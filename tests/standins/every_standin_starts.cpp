// Starts every stand-in library of the process in turn, then says so: run with a world file
// that cannot be read, the first one to start must stop the process with the one message.
#include <cstdio>

#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "standins/skarn/control.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

int main() {
    const int calls = TavNetSdkCtl_CallCount() + TavPlaySdkCtl_CallCount() +
                      KvrNetSdkCtl_CallCount() + KvrPlaySdkCtl_CallCount() +
                      SkarnCoreCtl_CallCount();
    std::printf("every stand-in started, %d calls logged\n", calls);
    return 0;
}
