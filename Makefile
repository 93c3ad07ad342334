# The two commands of the README. Everything else is CMake and CTest.
BUILD := build

.PHONY: demo test configure build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j

demo: build
	examples/run-demo $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j 8
