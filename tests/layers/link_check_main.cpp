// The program each layer's link check links the layer's whole library into: it only
// has to link, never to run.
int main() { return 0; }
