// A notebook module of another build: its stamp is not the program's, and its entry point must
// never be called.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* morvela_notebook_stamp() {
    return "0.99-GNU-1.0-Other";
}

extern "C" __attribute__((visibility("default"))) void* morvela_notebook_module() {
    std::abort();
}
