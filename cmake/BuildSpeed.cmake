# A cold build on two cores: the third-party headers most files include are compiled once per set of
# compile flags (the targets sharing a set reuse it), and the libraries compile in unity batches.

option(GS_UNITY_BUILD "Compile the libraries in unity batches" ON)
# Small enough that two cores stay busy and an edit recompiles only a few neighbours.
set(GS_UNITY_BATCH_SIZE 8)

# Qt, QCoro, nlohmann/json and Boost as the core includes them; the UI adds Qt Quick, the tests GoogleTest.
set(GS_CORE_PCH_HEADERS
  <QByteArray> <QColor> <QDateTime> <QList> <QNetworkAccessManager> <QObject> <QPointer> <QString>
  <QStringList> <QUrl> <QVariant> <QVariantMap> <QCoroTask> <nlohmann/json.hpp>
  <boost/multiprecision/cpp_int.hpp> <functional> <memory> <optional> <stdexcept> <string> <vector>)
set(GS_UI_PCH_HEADERS
  ${GS_CORE_PCH_HEADERS} <QAbstractListModel> <QFont> <QImage> <QQmlEngine> <QQuickItem> <QSizeF>)
set(GS_TEST_PCH_HEADERS ${GS_CORE_PCH_HEADERS} <gtest/gtest.h>)

function(gs_unity_build target)
  if(GS_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GS_UNITY_BATCH_SIZE})
    # GCC takes a batched file for a header and warns when a coroutine frame holds a file-local type.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# ccache hits objects built with a precompiled header only when it sees the header's pragma in the
# preprocessed text (the sloppiness it also needs is set by scripts/build.sh).
if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
endif()
