#!/usr/bin/env bash
# Writes the seeds that are too dull to read: 100 000-deep nesting and large bodies, each under 200 KB,
# into tests/fixtures/fuzz/<Target>/. Run again after changing them; the files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/../fixtures/fuzz"
repeat() { local n=$1 piece=$2; for ((i = 0; i < n; ++i)); do printf '%s' "$piece"; done; }
deep() { repeat 100000 '['; repeat 100000 ']'; }
huge() {
    printf '{"method":"create_task","data":{"payload":{"text":"'
    repeat 6000 'ab\"\\ж😀'
    printf '","number":'
    repeat 2000 '9'
    printf ',"list":['
    repeat 12000 '{"a":1.5},'
    printf '0]}}}'
}
for target in QueueMessage DesignConfig BuildConfig BackendAnswers JsonText; do
    { printf '{"data":'; deep; printf '}'; } >"$target/deep.json"
    huge >"$target/huge.json"
done
request='2024-05-01 12:34:56.789012 [I] Request <= [GET http://h/a] code[200] headers[{}] data['
{ printf '%s' "$request"; deep; printf ']\n'; } >LogLines/deep.txt
repeat 1500 "$request{\"a\": [1, 2, 3]}]"$'\n' >LogLines/huge.txt
repeat 33000 '@HINT@' >Texts/deep.txt
{ printf 'Ключ\t ru \t en\n'; repeat 4000 $'orderTitle\tЗаказ @GENERAL@1@GENERAL@\tOrder\n'; } >Texts/huge.txt
{ printf '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'; repeat 60000 '<g>'; } >Picture/deep.svg
