# JniTests: the shared client in a real virtual machine, with the stand-ins of the channels' Java classes in tests/Jni.

find_package(Java 11 REQUIRED COMPONENTS Development)
include(UseJava)
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS tests/Jni/java/*.java)
add_jar(ChannelStandIns SOURCES ${java_sources} OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)

file(GLOB_RECURSE jni_test_sources CONFIGURE_DEPENDS tests/Jni/*.cpp)
# Everything of the client comes from the shared library, so that the test and the Java side meet one client.
add_executable(JniTests ${jni_test_sources} tests/Support/main.cpp tests/Support/ExpectedErrors.cpp)
target_link_libraries(JniTests PRIVATE tarnix-jni GTest::gmock PlatformDeps)
tarnix_configure(JniTests TestHeaders)
add_dependencies(JniTests ChannelStandIns)
get_target_property(stand_ins_jar ChannelStandIns JAR_FILE)
target_compile_definitions(JniTests PRIVATE TARNIX_STAND_INS="${stand_ins_jar}"
                                            TARNIX_JNI_LIBRARY="$<TARGET_FILE:tarnix-jni>")
# The virtual machine's threads stop the leak checker at exit; memory errors are still caught.
gtest_discover_tests(JniTests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 600 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# The role reports' tests record what reaches the stand-ins from the statically linked client.
target_compile_definitions(ClassesTests PRIVATE TARNIX_STAND_INS="${stand_ins_jar}")
add_dependencies(ClassesTests ChannelStandIns)
