// Does not compile, because the returned name is declared nowhere.
int main() {
  return undeclared;
}
