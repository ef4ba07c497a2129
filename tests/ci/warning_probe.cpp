// Built only by warnings_stop_ci.sh: a source with one warning (an unused
// variable), to show how the build tree treats a warning.

int main() {
    int unused = 0;
    return 0;
}
