// The base of the start-up cases: starting a process and nothing more.
int main() {
  return 0;
}
