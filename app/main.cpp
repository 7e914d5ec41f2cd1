// Placeholder until the director exists.
int main() { return 0; }
